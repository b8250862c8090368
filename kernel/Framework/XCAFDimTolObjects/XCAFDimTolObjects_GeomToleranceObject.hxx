#ifndef XCAFDimTolObjects_GeomToleranceObject_HeaderFile
#define XCAFDimTolObjects_GeomToleranceObject_HeaderFile

#include <gp_Pln.hxx>
#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <XCAFDimTolObjects_GeomToleranceMatReqModif.hxx>
#include <XCAFDimTolObjects_GeomToleranceModifiersSequence.hxx>
#include <XCAFDimTolObjects_GeomToleranceType.hxx>
#include <XCAFDimTolObjects_GeomToleranceTypeValue.hxx>
#include <XCAFDimTolObjects_GeomToleranceZoneModif.hxx>
#include <XCAFDimTolObjects_Placement.hxx>
#include <XCAFDimTolObjects_ToleranceZoneAffectedPlane.hxx>

//! A geometric tolerance as plain data: the controlled characteristic, its
//! value and the zone shape, material requirement, zone modifier,
//! modifiers, maximum value, axis, affected plane and where it is shown.
//! The datums it refers to are labels of the document, not part of it.
class XCAFDimTolObjects_GeomToleranceObject : public Standard_Transient, public XCAFDimTolObjects_Placement
{
public:
  XCAFDimTolObjects_GeomToleranceObject();

  //! Copy of theObject (a null handle gives a default object).
  explicit XCAFDimTolObjects_GeomToleranceObject(const quorvane::handle<XCAFDimTolObjects_GeomToleranceObject>& theObject);

  XCAFDimTolObjects_GeomToleranceType GetType() const { return myType; }
  void SetType(const XCAFDimTolObjects_GeomToleranceType theType) { myType = theType; }

  XCAFDimTolObjects_GeomToleranceTypeValue GetTypeOfValue() const { return myTypeOfValue; }
  void SetTypeOfValue(const XCAFDimTolObjects_GeomToleranceTypeValue theType) { myTypeOfValue = theType; }

  Standard_Real GetValue() const { return myValue; }
  void SetValue(const Standard_Real theValue) { myValue = theValue; }

  XCAFDimTolObjects_GeomToleranceMatReqModif GetMaterialRequirementModifier() const { return myMatReqModif; }
  void SetMaterialRequirementModifier(const XCAFDimTolObjects_GeomToleranceMatReqModif theModifier)
  {
    myMatReqModif = theModifier;
  }

  XCAFDimTolObjects_GeomToleranceZoneModif GetZoneModifier() const { return myZoneModif; }
  void SetZoneModifier(const XCAFDimTolObjects_GeomToleranceZoneModif theModifier) { myZoneModif = theModifier; }

  //! Value that goes with the zone modifier (the projected length ...).
  Standard_Real GetValueOfZoneModifier() const { return myValueOfZoneModif; }
  void SetValueOfZoneModifier(const Standard_Real theValue) { myValueOfZoneModif = theValue; }

  const XCAFDimTolObjects_GeomToleranceModifiersSequence& GetModifiers() const { return myModifiers; }
  void SetModifiers(const XCAFDimTolObjects_GeomToleranceModifiersSequence& theModifiers) { myModifiers = theModifiers; }
  void AddModifier(const XCAFDimTolObjects_GeomToleranceModif theModifier) { myModifiers.Append(theModifier); }

  //! Upper limit of the tolerance value; 0 when not given.
  Standard_Real GetMaxValueModifier() const { return myMaxValueModif; }
  void SetMaxValueModifier(const Standard_Real theValue) { myMaxValueModif = theValue; }

  void SetAxis(const gp_Ax2& theAxis) { myAxis = theAxis; myHasAxis = true; }
  const gp_Ax2& GetAxis() const { return myAxis; }
  Standard_Boolean HasAxis() const { return myHasAxis; }

  //! The affected plane and how it relates to the tolerance zone; a type
  //! of None means "no affected plane".
  void SetAffectedPlane(const gp_Pln& thePlane, const XCAFDimTolObjects_ToleranceZoneAffectedPlane theType)
  {
    myAffectedPlane = thePlane;
    myAffectedPlaneType = theType;
  }
  void SetAffectedPlaneType(const XCAFDimTolObjects_ToleranceZoneAffectedPlane theType) { myAffectedPlaneType = theType; }
  const gp_Pln& GetAffectedPlane() const { return myAffectedPlane; }
  XCAFDimTolObjects_ToleranceZoneAffectedPlane GetAffectedPlaneType() const { return myAffectedPlaneType; }
  Standard_Boolean HasAffectedPlane() const
  {
    return myAffectedPlaneType != XCAFDimTolObjects_ToleranceZoneAffectedPlane_None;
  }

  QRV_DEFINE_RTTI(XCAFDimTolObjects_GeomToleranceObject, Standard_Transient)

private:
  XCAFDimTolObjects_GeomToleranceType myType;
  XCAFDimTolObjects_GeomToleranceTypeValue myTypeOfValue;
  Standard_Real myValue;
  XCAFDimTolObjects_GeomToleranceMatReqModif myMatReqModif;
  XCAFDimTolObjects_GeomToleranceZoneModif myZoneModif;
  Standard_Real myValueOfZoneModif;
  XCAFDimTolObjects_GeomToleranceModifiersSequence myModifiers;
  Standard_Real myMaxValueModif;
  gp_Ax2 myAxis;
  gp_Pln myAffectedPlane;
  XCAFDimTolObjects_ToleranceZoneAffectedPlane myAffectedPlaneType;
  bool myHasAxis;
};

#endif
