#ifndef Message_SequenceOfPrinters_HeaderFile
#define Message_SequenceOfPrinters_HeaderFile

#include <Message_Printer.hxx>
#include <NCollection_Sequence.hxx>

typedef NCollection_Sequence<quorvane::handle<Message_Printer>> Message_SequenceOfPrinters;

#endif
