#include "DxfControl_Reader.h"

#include "DxfControl_Controller.h"
#include "DxfSection_DxfFile.h"
#include "DxfSection_Model.h"

DxfControl_Reader::DxfControl_Reader()
{
  DxfControl_Controller::Init();
  SetNorm("DXF");
}

DxfControl_Reader::DxfControl_Reader(const quorvane::handle<XSControl_WorkSession>& theSession, const bool theScratch)
{
  DxfControl_Controller::Init();
  SetWS(theSession, theScratch);
  SetNorm("DXF");
}

Standard_Integer DxfControl_Reader::NbRootsForTransfer()
{
  return ComputeRoots(false);
}

Standard_Integer DxfControl_Reader::ComputeRoots(const bool theRebuild)
{
  if (!myRoots.IsEmpty() && !theRebuild)
    return myRoots.Length();
  myRoots.Clear();
  const quorvane::handle<DxfSection_Model> aModel = quorvane::handle<DxfSection_Model>::DownCast(Model());
  if (aModel.IsNull())
    return 0;
  const quorvane::handle<DxfSection_Section> anEntities = aModel->FindSection("ENTITIES", false);
  if (!anEntities.IsNull())
    myRoots.Append(anEntities);
  myRootsComputed = Standard_True;
  return myRoots.Length();
}
