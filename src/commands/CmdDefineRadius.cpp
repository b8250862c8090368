#include "CmdDefineRadius.h"

#include "CmdAppItem.h"
#include "CmdDefineDimension_detail.h"

#include <Tavrix_Dimension.h>
#include <ZelDocument.h>

#include <QMutexLocker>

int CmdDefineRadius::perform()
{
  const quorvane::handle<XCAFDoc_DimTolTool> aTool = CmdDefineDimension::DimTolTool(App());
  if (aTool.IsNull() || myShape.IsNull())
    return 1;
  const quorvane::handle<ZelDocument>& aDoc = App()->ItemDocument();
  const TDF_Label aDimLabel = aTool->AddDimension();
  aTool->SetDimension(aDoc->FindLabelFromShape(myShape, true), aDimLabel);

  QMutexLocker aLock(&App()->ItemMutex());
  // a diameter keeps the radius in its name and shows twice the value
  const quorvane::handle<XCAFDimTolObjects_DimensionObject> anObject = new XCAFDimTolObjects_DimensionObject();
  anObject->SetType(myIsDiameter ? XCAFDimTolObjects_DimensionType_Size_Diameter
                                 : XCAFDimTolObjects_DimensionType_Size_Radius);
  anObject->SetValue(myIsDiameter ? 2.0 * myValue : myValue);
  anObject->SetPoint(myPoint);
  anObject->SetPlane(myPlane);
  anObject->SetPointTextAttach(myTextPosition);
  if (!CmdDefineDimension::Store(aDimLabel, myName, anObject))
    return 1;

  const quorvane::handle<Tavrix_Dimension> aPrs = CmdDefineDimension::ReadBack(App(), aDimLabel);
  if (aPrs.IsNull())
    return 1;
  CmdDefineDimension::Style(App(), aPrs);
  CmdDefineDimension::SetShownValue(aPrs, anObject->GetValue());
  CmdDefineDimension::Show(App(), aPrs, aDimLabel, myTextPosition, false);
  return 0;
}
