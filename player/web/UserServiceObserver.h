#pragma once

// Told when a login answer has been stored and saved. An observer leaves the
// login manager's list when it is destroyed.
class UserServiceObserver {
public:
    virtual ~UserServiceObserver();
    virtual void didFinishLogin() = 0;

protected:
    UserServiceObserver() = default;
    UserServiceObserver(const UserServiceObserver&) = default;
    UserServiceObserver& operator=(const UserServiceObserver&) = default;
};
