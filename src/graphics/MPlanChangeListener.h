#pragma once
// What a graphic frame tells the frame that embeds it (its owner frame, when that implements this)
// after the user changed the plan in it: moved, deleted, or changed properties of what is
// selected. The embedding frame shows results of the plan and updates them at once.

class MPlanChangeListener {
public:
    virtual ~MPlanChangeListener() = default;

    // After the change is made and drawn.
    virtual void PlanChanged() = 0;
};
