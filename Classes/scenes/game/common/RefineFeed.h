#pragma once

#include <array>

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "components/gui/UIAnimate.h"
#include "model/Model.h"
#include "utils/EventName.h"
#include "utils/JsonView.h"

class DButton;
class ItemBox;

inline const EventName kEquipRefineUpdate{"equip refine update"};
inline const EventName kEquipRefineAdd{"equip refine add"};

// One item that a refine cell offers, and how many of them the preview has put in. Posts "equip refine update" when
// the count is set or the added number forced, "equip refine add" when one more is added.
class EquipRefineData : public ValueObjcet {
public:
    static EquipRefineData* create(unsigned itemId) { return engine::make<EquipRefineData>(itemId); }
    bool init(unsigned itemId);

    unsigned getID() const { return m_id; }
    void setID(unsigned id) { m_id = id; }
    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }
    unsigned getCount() const { return m_count; }
    void setCount(unsigned count);
    int getAdded() const { return m_added; }
    int getRemain() const { return int(m_count) - m_added; }
    // One more, while any remain.
    void add();
    void fixAdd(int added);

private:
    unsigned m_id = 0, m_count = 0;
    std::string m_name;
    int m_added = 0;
};

// A refine item's cell. A tap adds one; a hold adds one after half a second, then faster and faster, down to one a
// frame, until it is let go or the maximum is reached.
class EquipRefineCell : public DLayer, public LayoutOwner {
public:
    static constexpr float kFirstDelay = 0.5f, kStartInterval = 0.2f, kIntervalStep = 0.02f;

    static EquipRefineCell* create() { return engine::make<EquipRefineCell>(); }
    void setData(EquipRefineData* data);
    EquipRefineData* getData() const { return m_data; }
    void setRefineMax(bool max);
    void resetRefineInterval();
    float getRefineInterval() const { return m_interval; }
    void updateView();

    bool dTouchBegan(engine::Touch* touch, bool* stop = nullptr) override;
    void dTouchEnded(engine::Touch* touch) override;
    void dTouchCancelled(engine::Touch* touch) override;

private:
    void bind(LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void update(float);
    void stopHolding();

    Watched<EquipRefineData> m_data{this};
    float m_interval = kStartInterval;
    bool m_held = false, m_holding = false, m_refineMax = false;
    RefPtr<engine::Label> m_pItemName, m_pItemNeed;
    RefPtr<ItemBox> m_pItemBox;
    RefPtr<engine::Node> m_pMark;
};

// What every refine screen shares: four item cells whose additions drive a preview of the experience and level, the
// confirm that sends them all at once, and a close that follows only a successful reply.
class RefineBase : public DLayer, public LayoutOwner, public UIAnimateDelegate {
public:
    static constexpr unsigned kCells = 4;

protected:
    // The experience that the record has now, and what one of an item adds.
    virtual unsigned baseExp() const = 0;
    virtual unsigned valueOf(unsigned itemId) const = 0;
    // Redraws the preview from `m_previewExp`, setting `m_previewLevel`.
    virtual void updateRefineInfo() = 0;
    // Sends the items, member names the ids in decimal, with `refineEquipCallBack` as callback.
    virtual void sendRefine(const Json::Value& items) = 0;
    virtual void close() = 0;
    virtual UIAnimate* levelUpAnimation() const = 0;

    void bindCells(LayoutBinder& layout);
    // The first four of the items, each with nothing added yet.
    void fillCells(const std::vector<unsigned>& itemIds);
    void updateRefineExp();
    // After every redraw: whether more may be added, and whether there is anything to confirm.
    void finishPreview(bool max, DButton* ok);
    void okCallBack();
    void refineEquipCallBack(JsonView args, JsonView reply);
    void animationComplete(UIAnimate* animate) override;

    std::array<RefPtr<EquipRefineCell>, kCells> m_cells;
    unsigned m_previewExp = 0, m_previewLevel = 0;
};
