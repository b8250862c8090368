#include <IGESControl_ActorWrite.hxx>

#include <Standard_NotImplemented.hxx>

Standard_Boolean IGESControl_ActorWrite::Recognize(const quorvane::handle<Transfer_Finder>&)
{
  throw Standard_NotImplemented("IGESControl_ActorWrite::Recognize");
}

quorvane::handle<Transfer_Binder> IGESControl_ActorWrite::Transfer(const quorvane::handle<Transfer_Finder>&,
                                                                   const quorvane::handle<Transfer_FinderProcess>&)
{
  throw Standard_NotImplemented("IGESControl_ActorWrite::Transfer");
}
