#pragma once

namespace platform {
class ServerInfo;
}

enum LoginPage { kLoginPageUpdate = 0, kLoginPageSelectServer = 1 };

// How the login scene's pages talk to it.
class LoginDelegate {
public:
    virtual ~LoginDelegate() = default;
    // Replaces the page on show.
    virtual void showInfo(LoginPage page) = 0;
    virtual void selectServer(platform::ServerInfo* server) = 0;
};
