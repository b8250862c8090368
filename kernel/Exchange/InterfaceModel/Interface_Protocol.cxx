#include <Interface_Protocol.hxx>

#include <Interface_Check.hxx>
#include <Interface_Graph.hxx>

#include <mutex>

namespace
{
  std::mutex& activeMutex()
  {
    static std::mutex THE_MUTEX;
    return THE_MUTEX;
  }

  quorvane::handle<Interface_Protocol>& activeProtocol()
  {
    static quorvane::handle<Interface_Protocol> THE_ACTIVE;
    return THE_ACTIVE;
  }
}

quorvane::handle<Interface_Protocol> Interface_Protocol::Active()
{
  std::lock_guard<std::mutex> aLock(activeMutex());
  return activeProtocol();
}

void Interface_Protocol::SetActive(const quorvane::handle<Interface_Protocol>& theProtocol)
{
  std::lock_guard<std::mutex> aLock(activeMutex());
  activeProtocol() = theProtocol;
}

void Interface_Protocol::ClearActive()
{
  SetActive(nullptr);
}

Standard_Integer Interface_Protocol::CaseNumber(const quorvane::handle<Standard_Transient>& theObject) const
{
  if (theObject.IsNull())
    return 0;
  return TypeNumber(IsDynamicType(theObject) ? theObject->DynamicType() : Type(theObject, 1));
}

Standard_Boolean Interface_Protocol::IsDynamicType(const quorvane::handle<Standard_Transient>&) const
{
  return Standard_True;
}

Standard_Integer Interface_Protocol::NbTypes(const quorvane::handle<Standard_Transient>&) const
{
  return 1;
}

quorvane::handle<Standard_Type> Interface_Protocol::Type(const quorvane::handle<Standard_Transient>& theObject,
                                                         const Standard_Integer) const
{
  return theObject.IsNull() ? quorvane::handle<Standard_Type>() : theObject->DynamicType();
}

Standard_Boolean Interface_Protocol::GlobalCheck(const Interface_Graph&, quorvane::handle<Interface_Check>&) const
{
  return Standard_True;
}
