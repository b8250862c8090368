#include <XCAFDoc_ClippingPlaneTool.hxx>

#include <gp.hxx>
#include <Precision.hxx>
#include <TDataStd_Integer.hxx>
#include <TDataStd_Name.hxx>
#include <TDataStd_RealArray.hxx>
#include <TDF_ChildIterator.hxx>
#include <XCAFDoc.hxx>
#include <XCAFDoc_GraphLinks.pxx>

#include <cmath>

namespace
{
  const Standard_Integer THE_NB_VALUES = 9;

  void writePlane(const TDF_Label& theLabel, const gp_Pln& thePlane)
  {
    const gp_Ax3& anAxes = thePlane.Position();
    const gp_XYZ aValues[3] = {anAxes.Location().XYZ(), anAxes.Direction().XYZ(), anAxes.XDirection().XYZ()};
    const quorvane::handle<TDataStd_RealArray> anArray = TDataStd_RealArray::Set(theLabel, 1, THE_NB_VALUES);
    for (Standard_Integer i = 0; i < 3; ++i)
    {
      for (Standard_Integer j = 1; j <= 3; ++j)
        anArray->SetValue(i * 3 + j, aValues[i].Coord(j));
    }
  }

  // False for a missing array, a wrong size or directions that make no axes.
  Standard_Boolean readPlane(const TDF_Label& theLabel, gp_Pln& thePlane)
  {
    quorvane::handle<TDataStd_RealArray> anArray;
    if (!theLabel.FindAttribute(TDataStd_RealArray::GetID(), anArray) || anArray->Length() != THE_NB_VALUES)
      return Standard_False;
    gp_XYZ aValues[3];
    const Standard_Integer aLower = anArray->Lower();
    for (Standard_Integer i = 0; i < 3; ++i)
    {
      for (Standard_Integer j = 1; j <= 3; ++j)
      {
        const Standard_Real aValue = anArray->Value(aLower + i * 3 + j - 1);
        if (!std::isfinite(aValue))
          return Standard_False;
        aValues[i].SetCoord(j, aValue);
      }
    }
    if (aValues[1].Modulus() <= gp::Resolution() || aValues[2].Modulus() <= gp::Resolution())
      return Standard_False;
    // Judged on the unit directions: components far apart in size can give
    // a cross product of some length for directions the axes cannot split.
    const gp_Dir aNormal(aValues[1]), aXDir(aValues[2]);
    if (aNormal.IsParallel(aXDir, Precision::Angular()))
      return Standard_False;
    thePlane = gp_Pln(gp_Ax3(gp_Pnt(aValues[0]), aNormal, aXDir));
    return Standard_True;
  }

  Standard_Boolean isSamePlane(const gp_Pln& thePlane1, const gp_Pln& thePlane2)
  {
    return thePlane1.Location().IsEqual(thePlane2.Location(), Precision::Confusion())
        && thePlane1.Axis().Direction().IsEqual(thePlane2.Axis().Direction(), Precision::Angular());
  }
}

const Standard_GUID& XCAFDoc_ClippingPlaneTool::GetID()
{
  static const Standard_GUID THE_ID("5037829C-966C-4EE3-A7ED-4EEFA83209F5");
  return THE_ID;
}

quorvane::handle<XCAFDoc_ClippingPlaneTool> XCAFDoc_ClippingPlaneTool::Set(const TDF_Label& theLabel)
{
  quorvane::handle<XCAFDoc_ClippingPlaneTool> aTool;
  if (!theLabel.FindAttribute(GetID(), aTool))
  {
    aTool = new XCAFDoc_ClippingPlaneTool();
    theLabel.AddAttribute(aTool);
  }
  return aTool;
}

Standard_Boolean XCAFDoc_ClippingPlaneTool::IsClippingPlane(const TDF_Label& theLabel) const
{
  return !theLabel.IsNull() && theLabel.Father() == Label() && theLabel.IsAttribute(TDataStd_RealArray::GetID());
}

Standard_Boolean XCAFDoc_ClippingPlaneTool::GetClippingPlane(const TDF_Label& theLabel,
                                                             gp_Pln& thePlane,
                                                             TCollection_ExtendedString& theName,
                                                             Standard_Boolean& theCapping) const
{
  if (!IsClippingPlane(theLabel) || !readPlane(theLabel, thePlane))
    return Standard_False;
  quorvane::handle<TDataStd_Name> aName;
  theName = theLabel.FindAttribute(TDataStd_Name::GetID(), aName) ? aName->Get() : TCollection_ExtendedString();
  theCapping = GetCapping(theLabel);
  return Standard_True;
}

Standard_Boolean XCAFDoc_ClippingPlaneTool::GetClippingPlane(const TDF_Label& theLabel,
                                                             gp_Pln& thePlane,
                                                             quorvane::handle<TCollection_HAsciiString>& theName,
                                                             Standard_Boolean& theCapping) const
{
  TCollection_ExtendedString aName;
  if (!GetClippingPlane(theLabel, thePlane, aName, theCapping))
    return Standard_False;
  theName = new TCollection_HAsciiString(TCollection_AsciiString(aName));
  return Standard_True;
}

TDF_Label XCAFDoc_ClippingPlaneTool::AddClippingPlane(const gp_Pln& thePlane,
                                                      const TCollection_ExtendedString& theName,
                                                      const Standard_Boolean theCapping) const
{
  for (TDF_ChildIterator anIt(Label()); anIt.More(); anIt.Next())
  {
    gp_Pln aPlane;
    TCollection_ExtendedString aName;
    Standard_Boolean isCapping = Standard_False;
    if (GetClippingPlane(anIt.Value(), aPlane, aName, isCapping) && aName.IsEqual(theName)
        && isSamePlane(aPlane, thePlane))
    {
      SetCapping(anIt.Value(), theCapping);
      return anIt.Value();
    }
  }
  const TDF_Label aLabel = Label().NewChild();
  writePlane(aLabel, thePlane);
  TDataStd_Name::Set(aLabel, theName);
  SetCapping(aLabel, theCapping);
  return aLabel;
}

TDF_Label XCAFDoc_ClippingPlaneTool::AddClippingPlane(const gp_Pln& thePlane,
                                                      const quorvane::handle<TCollection_HAsciiString>& theName,
                                                      const Standard_Boolean theCapping) const
{
  const TCollection_ExtendedString aName = theName.IsNull() ? TCollection_ExtendedString()
                                                            : TCollection_ExtendedString(theName->String());
  return AddClippingPlane(thePlane, aName, theCapping);
}

Standard_Boolean XCAFDoc_ClippingPlaneTool::RemoveClippingPlane(const TDF_Label& theLabel) const
{
  if (!IsClippingPlane(theLabel))
    return Standard_False;
  TDF_LabelSequence aViews;
  if (XCAFDoc_GraphLinks::Fathers(theLabel, XCAFDoc::ViewRefPlaneGUID(), aViews) > 0)
    return Standard_False;
  theLabel.ForgetAllAttributes(Standard_True);
  return Standard_True;
}

void XCAFDoc_ClippingPlaneTool::GetClippingPlanes(TDF_LabelSequence& theLabels) const
{
  for (TDF_ChildIterator anIt(Label()); anIt.More(); anIt.Next())
  {
    if (IsClippingPlane(anIt.Value()))
      theLabels.Append(anIt.Value());
  }
}

void XCAFDoc_ClippingPlaneTool::UpdateClippingPlane(const TDF_Label& theLabel,
                                                    const gp_Pln& thePlane,
                                                    const TCollection_ExtendedString& theName) const
{
  if (!IsClippingPlane(theLabel))
    return;
  writePlane(theLabel, thePlane);
  TDataStd_Name::Set(theLabel, theName);
}

void XCAFDoc_ClippingPlaneTool::SetCapping(const TDF_Label& theLabel, const Standard_Boolean theCapping) const
{
  if (!theLabel.IsNull())
    TDataStd_Integer::Set(theLabel, theCapping ? 1 : 0);
}

Standard_Boolean XCAFDoc_ClippingPlaneTool::GetCapping(const TDF_Label& theLabel) const
{
  Standard_Boolean isCapping = Standard_False;
  GetCapping(theLabel, isCapping);
  return isCapping;
}

Standard_Boolean XCAFDoc_ClippingPlaneTool::GetCapping(const TDF_Label& theLabel, Standard_Boolean& theCapping) const
{
  quorvane::handle<TDataStd_Integer> aCapping;
  if (theLabel.IsNull() || !theLabel.FindAttribute(TDataStd_Integer::GetID(), aCapping))
    return Standard_False;
  theCapping = aCapping->Get() == 1;
  return Standard_True;
}
