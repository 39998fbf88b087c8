#pragma once
// The message boxes of the device, through NativeAlert: a new box object for every box.
#include "engine/interface/ONativeAlert.h"

class ONativeAlertAndroid : public ONativeAlert {
protected:
    bool _isSupported() override;
    void _showAlertOK(const std::string& title, const std::string& message, Callback callback) override;
    // "Yes" is the close button, "No" the further one.
    void _showAlertYESNO(const std::string& title, const std::string& message, Callback yes,
                         Callback no) override;
};
