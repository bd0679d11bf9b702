/*
 * Hands weekly activity entries to the weekly model by data key alone, one handler for the full
 * list and one for a single entry.
 */
#include "model/weekly/WeeklyModel.h"
#include "network/Replies.h"

namespace replies {
namespace {

void weeklyActivities(JsonView, JsonView list) { models()->getWeeklyModel()->parseWeekly(list); }
void weeklyActivity(JsonView, JsonView entry) { models()->getWeeklyModel()->parseOneWeekly(entry); }

const DataKeyRows kDataKeys{
    {"weeklyActivities", weeklyActivities},
    {"weeklyActivity", weeklyActivity},
};

}  // namespace
}  // namespace replies
