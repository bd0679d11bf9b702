#pragma once

#include <string>
#include <vector>

// Whether the texts on show are set as a reader expects: sibling labels (those of one kind on one page: the names
// under a row of heads, the captions of a strip of tabs, a row's buttons) in one size, and every text inside the
// picture that frames it, with a margin. One line for each fault.
namespace drive {

std::vector<std::string> fittingFaults();
// The texts on show that touch another: that lie over it, or beside it with less than half the larger one's size
// between their words. One line for each pair.
std::vector<std::string> crowdingFaults();

}  // namespace drive
