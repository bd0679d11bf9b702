#pragma once

// What is left of an amount once part of it is used, spent or past: never below zero, never wrapped round. Seconds
// left until a time are `remaining(end, now)`.
constexpr unsigned remaining(unsigned total, unsigned used) { return total > used ? total - used : 0; }
