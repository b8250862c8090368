#include <Message_Printer.hxx>

#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>

void Message_Printer::Send(const Standard_CString theString,
                           const Message_Gravity theGravity,
                           const Standard_Boolean theToPutEol) const
{
  Send(TCollection_AsciiString(theString != nullptr ? theString : ""), theGravity, theToPutEol);
}

void Message_Printer::Send(const TCollection_AsciiString& theString,
                           const Message_Gravity theGravity,
                           const Standard_Boolean theToPutEol) const
{
  Send(TCollection_ExtendedString(theString), theGravity, theToPutEol);
}
