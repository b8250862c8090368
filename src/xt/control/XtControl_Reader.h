#ifndef XtControl_Reader_HeaderFile
#define XtControl_Reader_HeaderFile

#include <XSControl_Reader.hxx>

#include <istream>

//! Reads XT transmit files (text or binary) into a work session of the
//! norm "Xt" and transfers their roots to shapes.
class XtControl_Reader : public XSControl_Reader
{
public:
  //! A reader on a work session of its own.
  XtControl_Reader();
  //! A reader on theSession; theScratch asks for a fresh model.
  XtControl_Reader(const quorvane::handle<XSControl_WorkSession>& theSession, const Standard_Boolean theScratch);

  using XSControl_Reader::ReadStream;
  //! Reads an XT model from theStream: void without a norm, done, error
  //! for data that is no XT file, fail on a kernel failure. Anything but
  //! done keeps the session's model.
  IFSelect_ReturnStatus ReadStream(std::istream& theStream);

  //! Transfers root theNum (from 1).
  Standard_Boolean TransferRoot(const Standard_Integer theNum = 1) { return TransferOneRoot(theNum); }
};

#endif
