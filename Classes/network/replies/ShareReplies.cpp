/*
 * Raises the local share count by one when a share is answered, without reading a number from the
 * reply.
 */
#include "model/share/ShareModel.h"
#include "network/Replies.h"
#include "network/requests/ShopRequests.h"

namespace replies {
namespace {

void activityShareAward(JsonView, JsonView) {
    ShareModel* sharing = models()->getShareModel();
    sharing->setShareTimes(sharing->getShareTimes() + 1);
}

const RequestRows kRequests{{requests::Activity_share, activityShareAward}};

}  // namespace
}  // namespace replies
