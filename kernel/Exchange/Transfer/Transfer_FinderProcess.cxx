#include <Transfer_FinderProcess.hxx>

Transfer_FinderProcess::Transfer_FinderProcess(const Standard_Integer theNb)
: Transfer_ProcessForFinder(theNb)
{
}

Standard_Integer Transfer_FinderProcess::NextMappedWithAttribute(const Standard_CString theName,
                                                                 const Standard_Integer theNum0) const
{
  for (Standard_Integer i = Max(theNum0, 0) + 1; i <= NbMapped(); ++i)
  {
    const quorvane::handle<Transfer_Finder>& aFinder = Mapped(i);
    if (!aFinder.IsNull() && !aFinder->Attribute(theName).IsNull())
      return i;
  }
  return 0;
}

quorvane::handle<Transfer_TransientMapper> Transfer_FinderProcess::TransientMapper(
  const quorvane::handle<Standard_Transient>& theObject) const
{
  const quorvane::handle<Transfer_TransientMapper> aMapper = new Transfer_TransientMapper(theObject);
  const Standard_Integer anIndex = MapIndex(aMapper);
  if (anIndex == 0)
    return aMapper;
  return quorvane::handle<Transfer_TransientMapper>::DownCast(Mapped(anIndex));
}

void Transfer_FinderProcess::PrintTrace(const quorvane::handle<Transfer_Finder>& theStart,
                                        const quorvane::handle<Message_Messenger>& theMessenger) const
{
  if (theStart.IsNull() || theMessenger.IsNull())
    return;
  theMessenger->Send(TCollection_AsciiString(" Type:") + theStart->ValueTypeName(), Message_Info, Standard_False);
}

void Transfer_FinderProcess::PrintStats(const Standard_Integer theMode,
                                        const quorvane::handle<Message_Messenger>& theMessenger) const
{
  if (theMessenger.IsNull())
    return;
  Transfer_IteratorOfProcessForFinder anIter = theMode == 0 ? RootResult(Standard_True) : CompleteResult(Standard_True);
  Standard_Integer aNbItems = 0, aNbResults = 0, aNbFails = 0;
  for (anIter.Start(); anIter.More(); anIter.Next())
  {
    ++aNbItems;
    if (anIter.HasResult())
      ++aNbResults;
    if (anIter.HasFails())
      ++aNbFails;
  }
  TCollection_AsciiString aLine("*******                 Transfer Statistics                 *******\n");
  aLine += theMode == 0 ? "  Roots : " : "  Items : ";
  aLine += aNbItems;
  aLine += "  With result : ";
  aLine += aNbResults;
  aLine += "  With fails : ";
  aLine += aNbFails;
  theMessenger->Send(aLine, Message_Info);
}
