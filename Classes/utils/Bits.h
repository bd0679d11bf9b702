#pragma once

// The server's masks count from 1: the first thing is bit 0. Numbers outside 1 to 32 have no bit.
constexpr unsigned nthBit(unsigned number) { return number >= 1 && number <= 32 ? 1u << (number - 1) : 0; }
