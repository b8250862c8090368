#include <Standard_ErrorHandler.hxx>

namespace
{
  thread_local Standard_ErrorHandler* THE_TOP = nullptr;
}

Standard_ErrorHandler::Standard_ErrorHandler()
: myPrevious(THE_TOP),
  myCallbacks(nullptr),
  myIsLinked(true)
{
  THE_TOP = this;
}

Standard_ErrorHandler::~Standard_ErrorHandler()
{
  Unlink();
}

void Standard_ErrorHandler::Unlink()
{
  if (!myIsLinked)
    return;
  myIsLinked = false;

  // Handlers are scope objects, so the one being unlinked is normally the
  // innermost; search anyway to stay correct if Unlink() was called early.
  if (THE_TOP == this)
  {
    THE_TOP = myPrevious;
  }
  else
  {
    for (Standard_ErrorHandler* aHandler = THE_TOP; aHandler != nullptr; aHandler = aHandler->myPrevious)
    {
      if (aHandler->myPrevious == this)
      {
        aHandler->myPrevious = myPrevious;
        break;
      }
    }
  }

  while (myCallbacks != nullptr)
  {
    Callback* aCallback = myCallbacks;
    aCallback->UnregisterCallback();
    aCallback->DestroyCallback();
  }
}

Standard_Boolean Standard_ErrorHandler::IsInTryBlock()
{
  return THE_TOP != nullptr;
}

Standard_ErrorHandler* Standard_ErrorHandler::Current()
{
  return THE_TOP;
}

void Standard_ErrorHandler::Callback::RegisterCallback()
{
  if (myHandler != nullptr)
    return;
  Standard_ErrorHandler* aHandler = THE_TOP;
  if (aHandler == nullptr)
    return;
  myHandler = aHandler;
  myPrev = nullptr;
  myNext = aHandler->myCallbacks;
  if (myNext != nullptr)
    myNext->myPrev = this;
  aHandler->myCallbacks = this;
}

void Standard_ErrorHandler::Callback::UnregisterCallback()
{
  if (myHandler == nullptr)
    return;
  if (myPrev != nullptr)
    myPrev->myNext = myNext;
  else
    myHandler->myCallbacks = myNext;
  if (myNext != nullptr)
    myNext->myPrev = myPrev;
  myHandler = nullptr;
  myPrev = nullptr;
  myNext = nullptr;
}
