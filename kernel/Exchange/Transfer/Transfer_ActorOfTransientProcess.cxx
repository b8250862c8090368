#include <Transfer_ActorOfTransientProcess.hxx>

#include <Transfer_TransientProcess.hxx>

quorvane::handle<Transfer_Binder> Transfer_ActorOfTransientProcess::Transferring(
  const quorvane::handle<Standard_Transient>& theStart,
  const quorvane::handle<Transfer_ProcessForTransient>& theProcess)
{
  const quorvane::handle<Transfer_TransientProcess> aProcess =
    quorvane::handle<Transfer_TransientProcess>::DownCast(theProcess);
  if (aProcess.IsNull())
    return NullResult();
  return Transfer(theStart, aProcess);
}

quorvane::handle<Transfer_Binder> Transfer_ActorOfTransientProcess::Transfer(
  const quorvane::handle<Standard_Transient>& theStart,
  const quorvane::handle<Transfer_TransientProcess>& theProcess)
{
  return TransientResult(TransferTransient(theStart, theProcess));
}

quorvane::handle<Standard_Transient> Transfer_ActorOfTransientProcess::TransferTransient(
  const quorvane::handle<Standard_Transient>&, const quorvane::handle<Transfer_TransientProcess>&)
{
  return quorvane::handle<Standard_Transient>();
}
