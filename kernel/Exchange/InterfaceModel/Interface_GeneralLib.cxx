#include <Interface_GeneralLib.hxx>

#include <Standard_NoSuchObject.hxx>

#include <mutex>
#include <utility>
#include <vector>

namespace
{
  typedef std::pair<quorvane::handle<Interface_GeneralModule>, quorvane::handle<Interface_Protocol>> Pair;

  std::mutex& globalMutex()
  {
    static std::mutex THE_MUTEX;
    return THE_MUTEX;
  }

  std::vector<Pair>& globalPairs()
  {
    static std::vector<Pair> THE_PAIRS;
    return THE_PAIRS;
  }

  std::vector<Pair> snapshot()
  {
    std::lock_guard<std::mutex> aLock(globalMutex());
    return globalPairs();
  }
}

void Interface_GeneralLib::SetGlobal(const quorvane::handle<Interface_GeneralModule>& theModule,
                                     const quorvane::handle<Interface_Protocol>& theProtocol)
{
  if (theModule.IsNull() || theProtocol.IsNull())
    return;
  std::lock_guard<std::mutex> aLock(globalMutex());
  for (const Pair& aPair : globalPairs())
  {
    if (aPair.first == theModule && aPair.second == theProtocol)
      return;
  }
  globalPairs().emplace_back(theModule, theProtocol);
}

Interface_GeneralLib::Interface_GeneralLib(const quorvane::handle<Interface_Protocol>& theProtocol)
: myCurrent(0)
{
  AddProtocol(theProtocol);
}

void Interface_GeneralLib::add(const quorvane::handle<Interface_GeneralModule>& theModule,
                               const quorvane::handle<Interface_Protocol>& theProtocol)
{
  for (Standard_Integer i = 1; i <= myModules.Length(); ++i)
  {
    if (myModules.Value(i) == theModule && myProtocols.Value(i) == theProtocol)
      return;
  }
  myModules.Append(theModule);
  myProtocols.Append(theProtocol);
}

void Interface_GeneralLib::AddProtocol(const quorvane::handle<Standard_Transient>& theProtocol)
{
  const quorvane::handle<Interface_Protocol> aRoot = quorvane::handle<Interface_Protocol>::DownCast(theProtocol);
  if (aRoot.IsNull())
    return;
  const std::vector<Pair> aPairs = snapshot();
  // Resources may refer to each other; each protocol is visited once.
  std::vector<quorvane::handle<Interface_Protocol>> aToVisit{ aRoot };
  std::vector<const Interface_Protocol*> aVisited;
  while (!aToVisit.empty())
  {
    const quorvane::handle<Interface_Protocol> aProtocol = aToVisit.front();
    aToVisit.erase(aToVisit.begin());
    bool isSeen = false;
    for (const Interface_Protocol* aSeen : aVisited)
      isSeen = isSeen || aSeen == aProtocol.get();
    if (isSeen)
      continue;
    aVisited.push_back(aProtocol.get());
    for (const Pair& aPair : aPairs)
    {
      if (aPair.second == aProtocol)
        add(aPair.first, aPair.second);
    }
    const Standard_Integer aNbRes = aProtocol->NbResources();
    for (Standard_Integer i = 1; i <= aNbRes; ++i)
    {
      const quorvane::handle<Interface_Protocol> aRes = aProtocol->Resource(i);
      if (!aRes.IsNull())
        aToVisit.push_back(aRes);
    }
  }
}

void Interface_GeneralLib::Clear()
{
  myModules.Clear();
  myProtocols.Clear();
  myCurrent = 0;
}

void Interface_GeneralLib::SetComplete()
{
  for (const Pair& aPair : snapshot())
    add(aPair.first, aPair.second);
}

Standard_Boolean Interface_GeneralLib::Select(const quorvane::handle<Standard_Transient>& theObject,
                                              quorvane::handle<Interface_GeneralModule>& theModule,
                                              Standard_Integer& theCaseNumber) const
{
  theModule.Nullify();
  theCaseNumber = 0;
  if (theObject.IsNull())
    return Standard_False;
  for (Standard_Integer i = 1; i <= myModules.Length(); ++i)
  {
    const Standard_Integer aCase = myProtocols.Value(i)->CaseNumber(theObject);
    if (aCase > 0)
    {
      theModule = myModules.Value(i);
      theCaseNumber = aCase;
      return Standard_True;
    }
  }
  return Standard_False;
}

const quorvane::handle<Interface_GeneralModule>& Interface_GeneralLib::Module() const
{
  if (!More())
    throw Standard_NoSuchObject("Interface_GeneralLib::Module");
  return myModules.Value(myCurrent);
}

const quorvane::handle<Interface_Protocol>& Interface_GeneralLib::Protocol() const
{
  if (!More())
    throw Standard_NoSuchObject("Interface_GeneralLib::Protocol");
  return myProtocols.Value(myCurrent);
}
