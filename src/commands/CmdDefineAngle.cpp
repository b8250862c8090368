#include "CmdDefineAngle.h"

#include "CmdAppItem.h"
#include "CmdDefineDimension_detail.h"

#include <Tavrix_AngularDimension.h>
#include <ZelDocument.h>

#include <TDF_Tool.hxx>

#include <QMutexLocker>

int CmdDefineAngle::perform()
{
  const quorvane::handle<XCAFDoc_DimTolTool> aTool = CmdDefineDimension::DimTolTool(App());
  if (aTool.IsNull() || myFirstShape.IsNull() || mySecondShape.IsNull())
    return 1;
  const quorvane::handle<ZelDocument>& aDoc = App()->ItemDocument();
  const TDF_Label aDimLabel = aTool->AddDimension();
  const TDF_Label aFirst = aDoc->FindLabelFromShape(myFirstShape, true);
  const TDF_Label aSecond = aDoc->FindLabelFromShape(mySecondShape, true);
  aTool->SetDimension(aFirst, aSecond, aDimLabel);

  // the vertex is the presentation's only: the document keeps the two points
  const quorvane::handle<XCAFDimTolObjects_DimensionObject> anObject = new XCAFDimTolObjects_DimensionObject();
  anObject->SetType(XCAFDimTolObjects_DimensionType_Size_Angular);
  // measured in degrees; the document keeps angles in radians, as read from STEP
  anObject->SetValue(myValue * 3.141592653589793 / 180.0);
  anObject->SetPoint(myFirstPoint);
  anObject->SetPoint2(mySecondPoint);
  anObject->SetPlane(myPlane);
  anObject->SetPointTextAttach(myTextPosition);
  if (!CmdDefineDimension::Store(aDimLabel, myName, anObject))
    return 1;

  const quorvane::handle<Tavrix_Dimension> aPrs =
    new Tavrix_AngularDimension(TDF_Tool::Entry(aDimLabel), myVertex, myFirstPoint, mySecondPoint);
  aPrs->SetPlane(myPlane);
  QMutexLocker aLock(&App()->ItemMutex());
  CmdDefineDimension::SetShownValue(aPrs, myValue);
  CmdDefineDimension::Style(App(), aPrs);
  CmdDefineDimension::Show(App(), aPrs, aDimLabel, myTextPosition, true);
  return 0;
}
