#pragma once

#include "utils/Core.h"

// The screen that opens and closes the detail views of one kind of record. An override calls the default first.
template <class ViewType, class Record>
class InfoViewHost {
public:
    virtual ~InfoViewHost() = default;

    virtual void closeInfoView(ViewType) {
        m_viewType = m_previousViewType = ViewType{};
        m_record.reset();
        m_sender.reset();
    }

    virtual void showInfoView(ViewType type, Record* record, engine::Object* sender) {
        m_previousViewType = std::exchange(m_viewType, type);
        m_record = record;
        m_sender = sender;
    }

    // A screen that hosts several kinds names the interface: `EquipDelegate::getShownRecord()`.
    ViewType getViewType() const { return m_viewType; }
    ViewType getPreviousViewType() const { return m_previousViewType; }
    Record* getShownRecord() const { return m_record; }
    engine::Object* getSender() const { return m_sender; }

private:
    ViewType m_viewType{}, m_previousViewType{};
    RefPtr<Record> m_record;
    RefPtr<engine::Object> m_sender;
};
