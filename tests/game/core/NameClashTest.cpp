// The same helper names live on several classes; a call never slides over to another one's
// overload through an implicit conversion.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ChooseData.h"
#include "core/FloatExtentions.h"
#include "core/InfiniteFloat.h"
#include "core/ListExtensions.h"

namespace popshop {
namespace {

// The concept turns "does this call compile" into a true or false value. Written directly in the
// test, a call that is refused would stop the build instead of proving the point.
template <class T>
concept FloatTimeTextTakes = requires(T v) { FloatExtentions::ToTimeString(v); };
template <class T>
concept FloatTimerTextTakes = requires(T v) { FloatExtentions::ToTimerString(v); };
template <class T>
concept WeightedChoiceTakes = requires(const std::vector<T>& items) { ListExtensions::RandomChooseRatio(items); };

TEST(NameClash, EachHelperTakesOnlyItsOwnKind) {
    static_assert(FloatTimeTextTakes<float>);
    // An int converts to float implicitly, so without a restriction on the helper this call would
    // compile and treat whole seconds as a float.
    static_assert(!FloatTimeTextTakes<int>, "whole seconds are IntExtensions' time text");
    static_assert(!FloatTimeTextTakes<long>);
    static_assert(FloatTimerTextTakes<double>);
    static_assert(!FloatTimerTextTakes<unsigned>);
    static_assert(WeightedChoiceTakes<std::shared_ptr<ChooseData>>);
    static_assert(WeightedChoiceTakes<ChooseData*>);
    static_assert(!WeightedChoiceTakes<int>, "weights of ints are IntExtensions' weighted index");
    static_assert(!std::is_convertible_v<int, InfiniteFloat>, "large numbers are made on purpose");
    // The checks above happen while compiling, so a build that gets this far has already passed
    // them.
    SUCCEED();
}

}  // namespace
}  // namespace popshop
