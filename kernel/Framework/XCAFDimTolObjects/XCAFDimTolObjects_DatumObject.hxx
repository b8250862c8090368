#ifndef XCAFDimTolObjects_DatumObject_HeaderFile
#define XCAFDimTolObjects_DatumObject_HeaderFile

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <XCAFDimTolObjects_DatumModifiersSequence.hxx>
#include <XCAFDimTolObjects_DatumModifWithValue.hxx>
#include <XCAFDimTolObjects_DatumTargetType.hxx>
#include <XCAFDimTolObjects_Placement.hxx>

//! A datum or a datum target as plain data: its name (usually a letter),
//! its modifiers, its precedence in a tolerance's datum system and, for a
//! target, the target's kind, axis, size and number.
class XCAFDimTolObjects_DatumObject : public Standard_Transient, public XCAFDimTolObjects_Placement
{
public:
  XCAFDimTolObjects_DatumObject();

  //! Copy of theObject (a null handle gives a default object).
  explicit XCAFDimTolObjects_DatumObject(const quorvane::handle<XCAFDimTolObjects_DatumObject>& theObject);

  const quorvane::handle<TCollection_HAsciiString>& GetName() const { return myName; }
  void SetName(const quorvane::handle<TCollection_HAsciiString>& theName) { myName = theName; }

  const XCAFDimTolObjects_DatumModifiersSequence& GetModifiers() const { return myModifiers; }
  void SetModifiers(const XCAFDimTolObjects_DatumModifiersSequence& theModifiers) { myModifiers = theModifiers; }
  void AddModifier(const XCAFDimTolObjects_DatumSingleModif theModifier) { myModifiers.Append(theModifier); }

  void GetModifierWithValue(XCAFDimTolObjects_DatumModifWithValue& theModifier, Standard_Real& theValue) const
  {
    theModifier = myModifierWithValue;
    theValue = myValueOfModifier;
  }
  void SetModifierWithValue(const XCAFDimTolObjects_DatumModifWithValue theModifier, const Standard_Real theValue)
  {
    myModifierWithValue = theModifier;
    myValueOfModifier = theValue;
  }

  //! Precedence of the datum in a datum system: 1 primary, 2 secondary,
  //! 3 tertiary; 0 when not given.
  Standard_Integer GetPosition() const { return myPosition; }
  void SetPosition(const Standard_Integer thePosition) { myPosition = thePosition; }

  Standard_Boolean IsDatumTarget() const { return myIsDatumTarget; }
  void IsDatumTarget(const Standard_Boolean theIsTarget) { myIsDatumTarget = theIsTarget; }

  XCAFDimTolObjects_DatumTargetType GetDatumTargetType() const { return myTargetType; }
  void SetDatumTargetType(const XCAFDimTolObjects_DatumTargetType theType) { myTargetType = theType; }

  //! Shape of an area target.
  const TopoDS_Shape& GetDatumTarget() const { return myTarget; }
  void SetDatumTarget(const TopoDS_Shape& theTarget) { myTarget = theTarget; }

  //! Number of the target among the targets of its datum (A1, A2 ...).
  Standard_Integer GetDatumTargetNumber() const { return myTargetNumber; }
  void SetDatumTargetNumber(const Standard_Integer theNumber) { myTargetNumber = theNumber; }

  //! Placement and size of point, line, rectangle and circle targets.
  //! Setting any of them marks the target parameters as given.
  const gp_Ax2& GetDatumTargetAxis() const { return myAxis; }
  void SetDatumTargetAxis(const gp_Ax2& theAxis) { myAxis = theAxis; myHasTargetParams = true; }
  Standard_Real GetDatumTargetLength() const { return myLength; }
  void SetDatumTargetLength(const Standard_Real theLength) { myLength = theLength; myHasTargetParams = true; }
  Standard_Real GetDatumTargetWidth() const { return myWidth; }
  void SetDatumTargetWidth(const Standard_Real theWidth) { myWidth = theWidth; myHasTargetParams = true; }
  Standard_Boolean HasDatumTargetParams() const { return myHasTargetParams; }

  QRV_DEFINE_RTTI(XCAFDimTolObjects_DatumObject, Standard_Transient)

private:
  quorvane::handle<TCollection_HAsciiString> myName;
  XCAFDimTolObjects_DatumModifiersSequence myModifiers;
  XCAFDimTolObjects_DatumModifWithValue myModifierWithValue;
  Standard_Real myValueOfModifier;
  Standard_Integer myPosition;
  XCAFDimTolObjects_DatumTargetType myTargetType;
  TopoDS_Shape myTarget;
  gp_Ax2 myAxis;
  Standard_Real myLength;
  Standard_Real myWidth;
  Standard_Integer myTargetNumber;
  bool myIsDatumTarget;
  bool myHasTargetParams;
};

#endif
