#pragma once

#include "memtable.h"

namespace store {

// Pauses a table's views for a walk and lets them go on every way out.
class NotificationPause final {
  public:
    explicit NotificationPause(MemTable& table) : mTable(table) { mTable.SuspendNotifications(); }
    ~NotificationPause() { mTable.ResumeNotifications(); }
    NotificationPause(const NotificationPause&) = delete;
    NotificationPause& operator=(const NotificationPause&) = delete;

  private:
    MemTable& mTable;
};

} // namespace store
