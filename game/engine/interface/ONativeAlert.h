#pragma once
// The native message-box facade. Until init installs a platform class, the facade's own object
// answers: not supported, and it shows nothing. Callers ask isSupported() first and take another way
// when it is false. In the program the boxes are the game's own dialog (OWNativeAlert): showAlertOK is
// the way to tell the player something with one "OK" button.
#include <functional>
#include <memory>
#include <string>

class ONativeAlert {
public:
    using Callback = std::function<void()>;

    virtual ~ONativeAlert() = default;

    // Makes a new Implementation object the one that answers.
    template <class Implementation>
    static void init() {
        implementation() = std::make_unique<Implementation>();
    }
    // Back to the facade's own object (test isolation).
    static void reset() { implementation() = std::make_unique<ONativeAlert>(); }

    static bool isSupported() { return implementation()->_isSupported(); }
    // One "OK" button; the callback runs when the box closes.
    static void showAlertOK(const std::string& title, const std::string& message, Callback callback = {}) {
        implementation()->_showAlertOK(title, message, std::move(callback));
    }
    static void showAlertCLOSE(const std::string& title, const std::string& message, Callback callback = {}) {
        implementation()->_showAlertCLOSE(title, message, std::move(callback));
    }
    static void showAlertYESNO(const std::string& title, const std::string& message, Callback yes = {},
                               Callback no = {}) {
        implementation()->_showAlertYESNO(title, message, std::move(yes), std::move(no));
    }

protected:
    virtual bool _isSupported() { return false; }
    virtual void _showAlertOK(const std::string&, const std::string&, Callback) {}
    virtual void _showAlertCLOSE(const std::string&, const std::string&, Callback) {}
    virtual void _showAlertYESNO(const std::string&, const std::string&, Callback, Callback) {}

private:
    static std::unique_ptr<ONativeAlert>& implementation() {
        static std::unique_ptr<ONativeAlert> current = std::make_unique<ONativeAlert>();
        return current;
    }
};
