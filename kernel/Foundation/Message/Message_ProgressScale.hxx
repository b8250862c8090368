#ifndef Message_ProgressScale_HeaderFile
#define Message_ProgressScale_HeaderFile

#include <TCollection_AsciiString.hxx>

//! One scope of a progress indicator: a local scale [Min, Max] walked in
//! steps of Step, mapped onto the part [First, Last] of the overall
//! position 0..1 that its parent scope gave it.
//!
//! A finite scale maps linearly and stops at Last. An infinite scale has no
//! known end: a value v maps to First + (Last - First) * (1 - exp(-x)), with
//! x = (v - Min) / (Max - Min), so the position keeps moving, reaches 63 %
//! of the span at Max and approaches Last without reaching it.
class Message_ProgressScale
{
public:
  //! A finite scale 0..1 with step 1 over the whole span 0..1.
  Message_ProgressScale()
  : myMin(0.0), myMax(1.0), myStep(1.0), myIsInfinite(Standard_False),
    myFirst(0.0), myLast(1.0), myValue(0.0) {}

  const TCollection_AsciiString& GetName() const { return myName; }
  void SetName(const Standard_CString theName) { myName = theName != nullptr ? theName : ""; }
  void SetName(const TCollection_AsciiString& theName) { myName = theName; }

  Standard_Real GetMin() const { return myMin; }
  Standard_Real GetMax() const { return myMax; }
  Standard_Real GetStep() const { return myStep; }
  Standard_Boolean GetInfinite() const { return myIsInfinite; }

  //! Sets the local scale. A range that is empty, reversed or not finite
  //! becomes [theMin, theMin + 1]; a step that is not positive becomes the
  //! whole range. The current value restarts at the minimum.
  void SetScale(const Standard_Real theMin, const Standard_Real theMax,
                const Standard_Real theStep, const Standard_Boolean theIsInfinite = Standard_False);

  void SetRange(const Standard_Real theMin, const Standard_Real theMax)
  {
    SetScale(theMin, theMax, myStep, myIsInfinite);
  }
  void SetStep(const Standard_Real theStep) { SetScale(myMin, myMax, theStep, myIsInfinite); }
  void SetInfinite(const Standard_Boolean theIsInfinite) { myIsInfinite = theIsInfinite; }

  //! The part of the overall position 0..1 this scale covers.
  Standard_Real GetFirst() const { return myFirst; }
  Standard_Real GetLast() const { return myLast; }
  void SetSpan(const Standard_Real theFirst, const Standard_Real theLast)
  {
    myFirst = theFirst;
    myLast = theLast;
  }

  //! Current local value.
  Standard_Real GetValue() const { return myValue; }

  //! Sets the current value, clamped to [Min, Max] (to [Min, +inf) when infinite).
  //! A value within rounding error of Max counts as Max, so that adding up
  //! steps of a fraction still completes the scale.
  void SetValue(const Standard_Real theValue);

  //! Overall position 0..1 of the local value theValue.
  Standard_Real LocalToBase(const Standard_Real theValue) const;

  //! Local value of the overall position thePosition (the inverse of LocalToBase).
  Standard_Real BaseToLocal(const Standard_Real thePosition) const;

private:
  TCollection_AsciiString myName;
  Standard_Real myMin;
  Standard_Real myMax;
  Standard_Real myStep;
  Standard_Boolean myIsInfinite;
  Standard_Real myFirst;
  Standard_Real myLast;
  Standard_Real myValue;
};

#endif
