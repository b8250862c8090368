#include <Transfer_ActorOfFinderProcess.hxx>

#include <Transfer_FinderProcess.hxx>

quorvane::handle<Transfer_Binder> Transfer_ActorOfFinderProcess::Transferring(
  const quorvane::handle<Transfer_Finder>& theStart,
  const quorvane::handle<Transfer_ProcessForFinder>& theProcess)
{
  const quorvane::handle<Transfer_FinderProcess> aProcess = quorvane::handle<Transfer_FinderProcess>::DownCast(theProcess);
  if (aProcess.IsNull())
    return NullResult();
  return Transfer(theStart, aProcess);
}

quorvane::handle<Transfer_Binder> Transfer_ActorOfFinderProcess::Transfer(
  const quorvane::handle<Transfer_Finder>& theStart,
  const quorvane::handle<Transfer_FinderProcess>& theProcess)
{
  const quorvane::handle<Transfer_TransientMapper> aMapper = quorvane::handle<Transfer_TransientMapper>::DownCast(theStart);
  if (aMapper.IsNull())
    return NullResult();
  return TransientResult(TransferTransient(aMapper->Value(), theProcess));
}

quorvane::handle<Standard_Transient> Transfer_ActorOfFinderProcess::TransferTransient(
  const quorvane::handle<Standard_Transient>&, const quorvane::handle<Transfer_FinderProcess>&)
{
  return quorvane::handle<Standard_Transient>();
}
