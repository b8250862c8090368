#ifndef XCAFDimTolObjects_DimensionObject_HeaderFile
#define XCAFDimTolObjects_DimensionObject_HeaderFile

#include <gp_Dir.hxx>
#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <XCAFDimTolObjects_AngularQualifier.hxx>
#include <XCAFDimTolObjects_DimensionFormVariance.hxx>
#include <XCAFDimTolObjects_DimensionGrade.hxx>
#include <XCAFDimTolObjects_DimensionModifiersSequence.hxx>
#include <XCAFDimTolObjects_DimensionQualifier.hxx>
#include <XCAFDimTolObjects_DimensionType.hxx>
#include <XCAFDimTolObjects_Placement.hxx>

//! A dimension as plain data: its kind, its value (plain, a range of two
//! limits, or a nominal value with lower and upper tolerances), qualifiers,
//! class of tolerance, modifiers and where it is shown.
//!
//! The value array decides the form of the value by its length: 1 plain,
//! 2 range (lower, upper), 3 tolerance (nominal, lower, upper).
class XCAFDimTolObjects_DimensionObject : public Standard_Transient, public XCAFDimTolObjects_Placement
{
public:
  XCAFDimTolObjects_DimensionObject();

  //! Copy of theObject (a null handle gives a default object). The value
  //! array is duplicated; strings and shapes are shared.
  explicit XCAFDimTolObjects_DimensionObject(const quorvane::handle<XCAFDimTolObjects_DimensionObject>& theObject);

  void SetType(const XCAFDimTolObjects_DimensionType theType) { myType = theType; }
  XCAFDimTolObjects_DimensionType GetType() const { return myType; }

  void SetQualifier(const XCAFDimTolObjects_DimensionQualifier theQualifier) { myQualifier = theQualifier; }
  XCAFDimTolObjects_DimensionQualifier GetQualifier() const { return myQualifier; }
  Standard_Boolean HasQualifier() const { return myQualifier != XCAFDimTolObjects_DimensionQualifier_None; }

  void SetAngularQualifier(const XCAFDimTolObjects_AngularQualifier theQualifier) { myAngularQualifier = theQualifier; }
  XCAFDimTolObjects_AngularQualifier GetAngularQualifier() const { return myAngularQualifier; }
  Standard_Boolean HasAngularQualifier() const { return myAngularQualifier != XCAFDimTolObjects_AngularQualifier_None; }

  //! The nominal value: the single value, the middle of a range, or the
  //! nominal value of a toleranced one; 0 when no value is set.
  Standard_Real GetValue() const;
  //! Makes the value a plain one.
  void SetValue(const Standard_Real theValue);
  //! The raw value array (null when no value is set).
  const quorvane::handle<TColStd_HArray1OfReal>& GetValues() const { return myValues; }
  //! Sets the raw value array (shared, not copied).
  void SetValues(const quorvane::handle<TColStd_HArray1OfReal>& theValues) { myValues = theValues; }

  Standard_Boolean IsDimWithRange() const { return nbValues() == 2; }
  //! Limits of a range; 0 when the value is not a range.
  Standard_Real GetLowerBound() const { return IsDimWithRange() ? myValues->Value(myValues->Lower()) : 0.0; }
  Standard_Real GetUpperBound() const { return IsDimWithRange() ? myValues->Value(myValues->Lower() + 1) : 0.0; }
  //! Sets one limit; a value that is not a range yet becomes the range
  //! [nominal, nominal] first.
  void SetLowerBound(const Standard_Real theValue) { setRangeLimit(0, theValue); }
  void SetUpperBound(const Standard_Real theValue) { setRangeLimit(1, theValue); }

  Standard_Boolean IsDimWithPlusMinusTolerance() const { return nbValues() == 3; }
  //! Tolerances of a toleranced value; 0 otherwise.
  Standard_Real GetLowerTolValue() const { return IsDimWithPlusMinusTolerance() ? myValues->Value(myValues->Lower() + 1) : 0.0; }
  Standard_Real GetUpperTolValue() const { return IsDimWithPlusMinusTolerance() ? myValues->Value(myValues->Lower() + 2) : 0.0; }
  //! Sets one tolerance. A plain value becomes a toleranced one (the other
  //! tolerance 0); false, and nothing changed, for no value or a range.
  Standard_Boolean SetLowerTolValue(const Standard_Real theValue) { return setTolerance(1, theValue); }
  Standard_Boolean SetUpperTolValue(const Standard_Real theValue) { return setTolerance(2, theValue); }

  //! Limits-and-fits class: hole or shaft, fundamental deviation and grade.
  Standard_Boolean IsDimWithClassOfTolerance() const { return myFormVariance != XCAFDimTolObjects_DimensionFormVariance_None; }
  void SetClassOfTolerance(const Standard_Boolean theIsHole,
                           const XCAFDimTolObjects_DimensionFormVariance theFormVariance,
                           const XCAFDimTolObjects_DimensionGrade theGrade)
  {
    myIsHole = theIsHole;
    myFormVariance = theFormVariance;
    myGrade = theGrade;
  }
  //! False (outputs untouched) when no class of tolerance is set.
  Standard_Boolean GetClassOfTolerance(Standard_Boolean& theIsHole,
                                       XCAFDimTolObjects_DimensionFormVariance& theFormVariance,
                                       XCAFDimTolObjects_DimensionGrade& theGrade) const;

  //! Number of decimal places shown left and right of the decimal point.
  void SetNbOfDecimalPlaces(const Standard_Integer theL, const Standard_Integer theR) { myL = theL; myR = theR; }
  void GetNbOfDecimalPlaces(Standard_Integer& theL, Standard_Integer& theR) const { theL = myL; theR = myR; }

  const XCAFDimTolObjects_DimensionModifiersSequence& GetModifiers() const { return myModifiers; }
  void SetModifiers(const XCAFDimTolObjects_DimensionModifiersSequence& theModifiers) { myModifiers = theModifiers; }
  void AddModifier(const XCAFDimTolObjects_DimensionModif theModifier) { myModifiers.Append(theModifier); }

  //! Path of a dimension measured along a curve (a null shape when none).
  const TopoDS_Shape& GetPath() const { return myPath; }
  void SetPath(const TopoDS_Shape& thePath) { myPath = thePath; }

  //! Direction of measurement of an oriented dimension; false when none.
  Standard_Boolean GetDirection(gp_Dir& theDirection) const
  {
    theDirection = myDirection;
    return myHasDirection;
  }
  void SetDirection(const gp_Dir& theDirection) { myDirection = theDirection; myHasDirection = true; }
  Standard_Boolean HasDirection() const { return myHasDirection; }

  //! Second point of a dimension between two points.
  void SetPoint2(const gp_Pnt& thePoint) { myPoint2 = thePoint; myHasPoint2 = true; }
  const gp_Pnt& GetPoint2() const { return myPoint2; }
  Standard_Boolean HasPoint2() const { return myHasPoint2; }
  void UnsetPoint2() { myPoint2 = gp_Pnt(); myHasPoint2 = false; }

  //! Same as HasPointText(): whether the text point is set.
  Standard_Boolean HasTextPoint() const { return myHasPointText; }

  QRV_DEFINE_RTTI(XCAFDimTolObjects_DimensionObject, Standard_Transient)

private:
  Standard_Integer nbValues() const { return myValues.IsNull() ? 0 : myValues->Length(); }
  void setRangeLimit(const Standard_Integer theOffset, const Standard_Real theValue);
  Standard_Boolean setTolerance(const Standard_Integer theOffset, const Standard_Real theValue);

private:
  XCAFDimTolObjects_DimensionType myType;
  quorvane::handle<TColStd_HArray1OfReal> myValues;
  XCAFDimTolObjects_DimensionQualifier myQualifier;
  XCAFDimTolObjects_AngularQualifier myAngularQualifier;
  Standard_Boolean myIsHole;
  XCAFDimTolObjects_DimensionFormVariance myFormVariance;
  XCAFDimTolObjects_DimensionGrade myGrade;
  Standard_Integer myL;
  Standard_Integer myR;
  XCAFDimTolObjects_DimensionModifiersSequence myModifiers;
  TopoDS_Shape myPath;
  gp_Dir myDirection;
  gp_Pnt myPoint2;
  bool myHasDirection;
  bool myHasPoint2;
};

#endif
