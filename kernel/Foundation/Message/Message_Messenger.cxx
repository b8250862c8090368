#include <Message_Messenger.hxx>

#include <Message_PrinterOStream.hxx>
#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>

#include <vector>

Message_Messenger::Message_Messenger()
{
  myPrinters.Append(new Message_PrinterOStream());
}

Message_Messenger::Message_Messenger(const quorvane::handle<Message_Printer>& theFirstPrinter)
{
  if (!theFirstPrinter.IsNull())
    myPrinters.Append(theFirstPrinter);
}

Standard_Boolean Message_Messenger::AddPrinter(const quorvane::handle<Message_Printer>& thePrinter)
{
  if (thePrinter.IsNull())
    return Standard_False;
  std::lock_guard<std::mutex> aLock(myMutex);
  for (Standard_Integer anIndex = 1; anIndex <= myPrinters.Length(); ++anIndex)
  {
    if (myPrinters.Value(anIndex) == thePrinter)
      return Standard_False;
  }
  myPrinters.Append(thePrinter);
  return Standard_True;
}

Standard_Boolean Message_Messenger::RemovePrinter(const quorvane::handle<Message_Printer>& thePrinter)
{
  std::lock_guard<std::mutex> aLock(myMutex);
  for (Standard_Integer anIndex = 1; anIndex <= myPrinters.Length(); ++anIndex)
  {
    if (myPrinters.Value(anIndex) == thePrinter)
    {
      myPrinters.Remove(anIndex);
      return Standard_True;
    }
  }
  return Standard_False;
}

Standard_Integer Message_Messenger::RemovePrinters(const quorvane::handle<Standard_Type>& theType)
{
  if (theType.IsNull())
    return 0;
  std::lock_guard<std::mutex> aLock(myMutex);
  Standard_Integer aNbRemoved = 0;
  for (Standard_Integer anIndex = 1; anIndex <= myPrinters.Length();)
  {
    const quorvane::handle<Message_Printer>& aPrinter = myPrinters.Value(anIndex);
    if (!aPrinter.IsNull() && aPrinter->IsKind(theType))
    {
      myPrinters.Remove(anIndex);
      ++aNbRemoved;
    }
    else
    {
      ++anIndex;
    }
  }
  return aNbRemoved;
}

template <class Func>
void Message_Messenger::dispatch(const Func& theFunc) const
{
  // Messengers hold a handful of printers; copying the handles is cheaper
  // than the messages themselves and keeps the lock out of printer code.
  std::vector<quorvane::handle<Message_Printer>> aPrinters;
  {
    std::lock_guard<std::mutex> aLock(myMutex);
    aPrinters.reserve(static_cast<std::size_t>(myPrinters.Length()));
    for (Standard_Integer anIndex = 1; anIndex <= myPrinters.Length(); ++anIndex)
      aPrinters.push_back(myPrinters.Value(anIndex));
  }
  for (const quorvane::handle<Message_Printer>& aPrinter : aPrinters)
  {
    if (!aPrinter.IsNull())
      theFunc(*aPrinter);
  }
}

void Message_Messenger::Send(const Standard_CString theString,
                             const Message_Gravity theGravity,
                             const Standard_Boolean theToPutEol) const
{
  const Standard_CString aText = theString != nullptr ? theString : "";
  dispatch([&](const Message_Printer& thePrinter) { thePrinter.Send(aText, theGravity, theToPutEol); });
}

void Message_Messenger::Send(const TCollection_AsciiString& theString,
                             const Message_Gravity theGravity,
                             const Standard_Boolean theToPutEol) const
{
  dispatch([&](const Message_Printer& thePrinter) { thePrinter.Send(theString, theGravity, theToPutEol); });
}

void Message_Messenger::Send(const TCollection_ExtendedString& theString,
                             const Message_Gravity theGravity,
                             const Standard_Boolean theToPutEol) const
{
  dispatch([&](const Message_Printer& thePrinter) { thePrinter.Send(theString, theGravity, theToPutEol); });
}
