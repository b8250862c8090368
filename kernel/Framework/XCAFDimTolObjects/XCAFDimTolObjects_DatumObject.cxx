#include <XCAFDimTolObjects_DatumObject.hxx>

XCAFDimTolObjects_DatumObject::XCAFDimTolObjects_DatumObject()
: myModifierWithValue(XCAFDimTolObjects_DatumModifWithValue_None),
  myValueOfModifier(0.0),
  myPosition(0),
  myTargetType(XCAFDimTolObjects_DatumTargetType_Point),
  myLength(0.0),
  myWidth(0.0),
  myTargetNumber(0),
  myIsDatumTarget(false),
  myHasTargetParams(false)
{
}

XCAFDimTolObjects_DatumObject::XCAFDimTolObjects_DatumObject(
  const quorvane::handle<XCAFDimTolObjects_DatumObject>& theObject)
: XCAFDimTolObjects_DatumObject()
{
  if (!theObject.IsNull())
    *this = *theObject;
}
