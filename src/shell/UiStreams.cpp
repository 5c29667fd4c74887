// UI events bridged into streams that end with their control.
#include "shell/UiStreams.h"

#include "engine/core/Handle.h"
#include "engine/rx/OwnerStreams.h"

namespace popshop {
namespace {

// Listens to `event` of the control behind `handle` until the subscription or the control ends.
template <class Control, class T, class EventOf, class Current>
engine::Observable<T> Listen(Control& control, EventOf eventOf, Current current) {
    // A handle instead of a reference, because a subscription or its disposal can come after the
    // control is gone; get() is then tested for null.
    engine::Handle<Control> handle(control);
    // This body runs for each subscription, so every subscriber has a listener and id of its own.
    return engine::Observable<T>::Create([handle, eventOf, current](const engine::Observer<T>& observer) {
                Control* live = handle.get();
                if (!live) {
                    // Subscribing too late completes the stream at once and registers no listener,
                    // so there is nothing to dispose of.
                    observer.OnCompleted();
                    return engine::Disposable();
                }
                const int id = eventOf(*live).AddListener([observer](auto... value) {
                    // An event without arguments, such as a click, has no value to pass on, so a
                    // default T stands for it. Slider and toggle events forward their argument.
                    if constexpr (sizeof...(value) == 0) observer.OnNext(T{});
                    else observer.OnNext(value...);
                });
                // Comes after AddListener, so a change the observer makes in response to this
                // first value is already heard.
                current(*live, observer);
                // Looks the control up again and removes only the listener with this id, leaving
                // other subscribers connected.
                return engine::Disposable::Create([handle, eventOf, id] {
                    if (Control* still = handle.get()) eventOf(*still).RemoveListener(id);
                });
            })
        .TakeUntilDestroy(control);
}

}  // namespace

engine::Observable<engine::Unit> OnClickAsObservable(engine::ui::Button& button) {
    // A click has no current state, so the second function is empty and nothing is emitted on
    // subscribing.
    return Listen<engine::ui::Button, engine::Unit>(
        button, [](engine::ui::Button& b) -> auto& { return b.onClick; },
        [](engine::ui::Button&, const engine::Observer<engine::Unit>&) {});
}

engine::Observable<float> OnValueChangedAsObservable(engine::ui::Slider& slider) {
    return Listen<engine::ui::Slider, float>(
        slider, [](engine::ui::Slider& s) -> auto& { return s.onValueChanged; },
        [](engine::ui::Slider& s, const engine::Observer<float>& o) { o.OnNext(s.value()); });
}

engine::Observable<bool> OnValueChangedAsObservable(engine::ui::Toggle& toggle) {
    return Listen<engine::ui::Toggle, bool>(
        toggle, [](engine::ui::Toggle& t) -> auto& { return t.onValueChanged; },
        [](engine::ui::Toggle& t, const engine::Observer<bool>& o) { o.OnNext(t.isOn()); });
}

}  // namespace popshop
