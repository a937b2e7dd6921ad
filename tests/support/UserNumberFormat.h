#pragma once

#include "platform/Numbers.h"

// Sets the user's number format for the lifetime of the object.
class TUserNumberFormat {
public:
    explicit TUserNumberFormat(TNumberFormat format) : fPrevious(UserNumberFormat()) {
        SetUserNumberFormat(format);
    }
    // The decimal separator with the list and thousands separators that go with it.
    explicit TUserNumberFormat(char decimal)
        : TUserNumberFormat(
              TNumberFormat{decimal, decimal == ',' ? ';' : ',', decimal == ',' ? '.' : ','}) {}
    ~TUserNumberFormat() { SetUserNumberFormat(fPrevious); }
    TUserNumberFormat(const TUserNumberFormat&) = delete;
    TUserNumberFormat& operator=(const TUserNumberFormat&) = delete;

private:
    TNumberFormat fPrevious;
};
