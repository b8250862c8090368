#include <XCAFDimTolObjects_DimensionObject.hxx>

XCAFDimTolObjects_DimensionObject::XCAFDimTolObjects_DimensionObject()
: myType(XCAFDimTolObjects_DimensionType_Location_None),
  myQualifier(XCAFDimTolObjects_DimensionQualifier_None),
  myAngularQualifier(XCAFDimTolObjects_AngularQualifier_None),
  myIsHole(false),
  myFormVariance(XCAFDimTolObjects_DimensionFormVariance_None),
  myGrade(XCAFDimTolObjects_DimensionGrade_IT01),
  myL(0),
  myR(0),
  myHasDirection(false),
  myHasPoint2(false)
{
}

XCAFDimTolObjects_DimensionObject::XCAFDimTolObjects_DimensionObject(
  const quorvane::handle<XCAFDimTolObjects_DimensionObject>& theObject)
: XCAFDimTolObjects_DimensionObject()
{
  if (theObject.IsNull())
    return;
  *this = *theObject;
  if (!theObject->myValues.IsNull())
  {
    myValues = new TColStd_HArray1OfReal(theObject->myValues->Lower(), theObject->myValues->Upper());
    for (Standard_Integer i = myValues->Lower(); i <= myValues->Upper(); ++i)
      myValues->SetValue(i, theObject->myValues->Value(i));
  }
}

Standard_Real XCAFDimTolObjects_DimensionObject::GetValue() const
{
  switch (nbValues())
  {
    case 1:
    case 3:
      return myValues->Value(myValues->Lower());
    case 2:
      return 0.5 * (GetLowerBound() + GetUpperBound());
    default:
      return 0.0;
  }
}

void XCAFDimTolObjects_DimensionObject::SetValue(const Standard_Real theValue)
{
  myValues = new TColStd_HArray1OfReal(1, 1);
  myValues->SetValue(1, theValue);
}

void XCAFDimTolObjects_DimensionObject::setRangeLimit(const Standard_Integer theOffset, const Standard_Real theValue)
{
  if (!IsDimWithRange())
  {
    const Standard_Real aNominal = GetValue();
    myValues = new TColStd_HArray1OfReal(1, 2);
    myValues->SetValue(1, aNominal);
    myValues->SetValue(2, aNominal);
  }
  myValues->SetValue(myValues->Lower() + theOffset, theValue);
}

Standard_Boolean XCAFDimTolObjects_DimensionObject::setTolerance(const Standard_Integer theOffset,
                                                                 const Standard_Real theValue)
{
  const Standard_Integer aNb = nbValues();
  if (aNb != 1 && aNb != 3)
    return false;
  if (aNb == 1)
  {
    const Standard_Real aNominal = GetValue();
    myValues = new TColStd_HArray1OfReal(1, 3);
    myValues->SetValue(1, aNominal);
    myValues->SetValue(2, 0.0);
    myValues->SetValue(3, 0.0);
  }
  myValues->SetValue(myValues->Lower() + theOffset, theValue);
  return true;
}

Standard_Boolean XCAFDimTolObjects_DimensionObject::GetClassOfTolerance(
  Standard_Boolean& theIsHole,
  XCAFDimTolObjects_DimensionFormVariance& theFormVariance,
  XCAFDimTolObjects_DimensionGrade& theGrade) const
{
  if (!IsDimWithClassOfTolerance())
    return false;
  theIsHole = myIsHole;
  theFormVariance = myFormVariance;
  theGrade = myGrade;
  return true;
}
