#pragma once

class GundamSelectListView;
namespace gundam {
class GundamInfo;
}

// The owner of the gundam picker of a line-up position; it decides whether the picker closes.
class GundamSelectDelegate {
public:
    virtual ~GundamSelectDelegate() = default;
    virtual void gundamSelected(GundamSelectListView* picker, gundam::GundamInfo* gundam) = 0;
};
