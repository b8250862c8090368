#include <IGESToBRep_Actor.hxx>

#include <Standard_NotImplemented.hxx>

Standard_Boolean IGESToBRep_Actor::Recognize(const quorvane::handle<Standard_Transient>&)
{
  throw Standard_NotImplemented("IGESToBRep_Actor::Recognize");
}

quorvane::handle<Transfer_Binder> IGESToBRep_Actor::Transfer(const quorvane::handle<Standard_Transient>&,
                                                             const quorvane::handle<Transfer_TransientProcess>&)
{
  throw Standard_NotImplemented("IGESToBRep_Actor::Transfer");
}

quorvane::handle<TColStd_HSequenceOfTransient> IGESToBRep_Actor::Roots(const quorvane::handle<IGESData_IGESModel>&,
                                                                       const Standard_Boolean)
{
  throw Standard_NotImplemented("IGESToBRep_Actor::Roots");
}
