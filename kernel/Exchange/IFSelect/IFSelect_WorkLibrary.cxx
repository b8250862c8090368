#include <IFSelect_WorkLibrary.hxx>

Standard_Integer IFSelect_WorkLibrary::ReadStream(const Standard_CString, std::istream&,
                                                  quorvane::handle<Interface_InterfaceModel>&,
                                                  const quorvane::handle<Interface_Protocol>&) const
{
  return -1;
}

Standard_Boolean IFSelect_WorkLibrary::CopyModel(const quorvane::handle<Interface_InterfaceModel>& theOriginal,
                                                 quorvane::handle<Interface_InterfaceModel>& theNewModel,
                                                 const Interface_EntityIterator& theList,
                                                 Interface_CopyTool& theTool) const
{
  if (theOriginal.IsNull())
    return Standard_False;
  Interface_EntityIterator aList = theList;
  for (aList.Start(); aList.More(); aList.Next())
    theTool.TransferEntity(aList.Value());
  if (theNewModel.IsNull())
    theNewModel = theOriginal->NewEmptyModel();
  theTool.FillModel(theNewModel);
  return Standard_True;
}

void IFSelect_WorkLibrary::DumpEntity(const quorvane::handle<Interface_InterfaceModel>& theModel,
                                      const quorvane::handle<Interface_Protocol>& theProtocol,
                                      const quorvane::handle<Standard_Transient>& theEntity,
                                      const quorvane::handle<Message_Messenger>& theMessenger) const
{
  DumpEntity(theModel, theProtocol, theEntity, theMessenger, myDefaultLevel);
}

void IFSelect_WorkLibrary::SetDumpLevels(const Standard_Integer theDefault, const Standard_Integer theMax)
{
  myDefaultLevel = theDefault;
  myMaxLevel = theMax;
}

void IFSelect_WorkLibrary::DumpLevels(Standard_Integer& theDefault, Standard_Integer& theMax) const
{
  theDefault = myDefaultLevel;
  theMax = myMaxLevel;
}

void IFSelect_WorkLibrary::SetDumpHelp(const Standard_Integer theLevel, const Standard_CString theHelp)
{
  if (theLevel < 0 || theLevel > myMaxLevel)
    return;
  myHelps[theLevel] = theHelp != nullptr ? theHelp : "";
}

Standard_CString IFSelect_WorkLibrary::DumpHelp(const Standard_Integer theLevel) const
{
  const auto anIter = myHelps.find(theLevel);
  return anIter != myHelps.end() ? anIter->second.ToCString() : "";
}
