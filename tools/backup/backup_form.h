// The window that safekeep and reinstate share: a location, a way to browse for it, and a job to run.
#pragma once

#include "support/win/dialog.h"

#include <optional>

namespace kavel {

class BackupForm : public Dialog {
public:
    BackupForm(const wchar_t* caption, const wchar_t* prompt);

    // The body of WinMain.
    int runProgram();

private:
    virtual std::optional<std::string> browse() = 0;
    virtual void execute(const std::string& location) = 0;

    void onInit() override;
    void onCommand(int id, int notification) override;
    std::string location() const;
    void showFolders();

    const wchar_t* caption_;
    const wchar_t* prompt_;
};

} // namespace kavel
