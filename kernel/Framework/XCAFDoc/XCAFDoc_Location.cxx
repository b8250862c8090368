#include <XCAFDoc_Location.hxx>

#include <XCAFDoc_ShapeTool.hxx>

const Standard_GUID& XCAFDoc_Location::GetID()
{
  static const Standard_GUID THE_ID("7BF83CF5-8392-4301-BFD1-BA42FFC11B10");
  return THE_ID;
}

Standard_Boolean XCAFDoc_Location::BeforeUndo(const quorvane::handle<TDF_AttributeDelta>&, const Standard_Boolean)
{
  XCAFDoc_ShapeTool::invalidateMap(Label());
  return Standard_True;
}

Standard_Boolean XCAFDoc_Location::AfterUndo(const quorvane::handle<TDF_AttributeDelta>&, const Standard_Boolean)
{
  XCAFDoc_ShapeTool::invalidateMap(Label());
  return Standard_True;
}
