#include <XCAFDimTolObjects_GeomToleranceObject.hxx>

XCAFDimTolObjects_GeomToleranceObject::XCAFDimTolObjects_GeomToleranceObject()
: myType(XCAFDimTolObjects_GeomToleranceType_None),
  myTypeOfValue(XCAFDimTolObjects_GeomToleranceTypeValue_None),
  myValue(0.0),
  myMatReqModif(XCAFDimTolObjects_GeomToleranceMatReqModif_None),
  myZoneModif(XCAFDimTolObjects_GeomToleranceZoneModif_None),
  myValueOfZoneModif(0.0),
  myMaxValueModif(0.0),
  myAffectedPlaneType(XCAFDimTolObjects_ToleranceZoneAffectedPlane_None),
  myHasAxis(false)
{
}

XCAFDimTolObjects_GeomToleranceObject::XCAFDimTolObjects_GeomToleranceObject(
  const quorvane::handle<XCAFDimTolObjects_GeomToleranceObject>& theObject)
: XCAFDimTolObjects_GeomToleranceObject()
{
  if (!theObject.IsNull())
    *this = *theObject;
}
