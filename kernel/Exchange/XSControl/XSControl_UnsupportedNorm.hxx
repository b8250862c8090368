#ifndef XSControl_UnsupportedNorm_HeaderFile
#define XSControl_UnsupportedNorm_HeaderFile

#include <XSControl_Controller.hxx>

//! A norm whose translator is not part of this build. It is recorded and
//! selected like any other norm, so readers, writers and sessions take their
//! usual roads; reading a file and transferring a shape for writing fail with
//! a message naming the format ("<word> import is not supported by this
//! build", "<word> export is not supported by this build"), sent to the
//! default messenger with gravity fail and recorded in the check lists.
class XSControl_UnsupportedNorm : public XSControl_Controller
{
  QRV_DEFINE_RTTI(XSControl_UnsupportedNorm, XSControl_Controller)
public:
  //! theWord names the format in the messages ("STEP", "JT" ...).
  XSControl_UnsupportedNorm(const Standard_CString theLongName, const Standard_CString theShortName,
                            const Standard_CString theWord);

  const TCollection_AsciiString& Word() const { return myWord; }

  //! theWord + " import is not supported by this build".
  static TCollection_AsciiString ImportMessage(const TCollection_AsciiString& theWord);
  //! theWord + " export is not supported by this build".
  static TCollection_AsciiString ExportMessage(const TCollection_AsciiString& theWord);

  quorvane::handle<Interface_InterfaceModel> NewModel() const override;

  Standard_Boolean RecognizeWriteShape(const TopoDS_Shape& theShape, const Standard_Integer theMode = 0) const override;
  IFSelect_ReturnStatus TransferWriteShape(const TopoDS_Shape& theShape,
                                           const quorvane::handle<Transfer_FinderProcess>& theProcess,
                                           const quorvane::handle<Interface_InterfaceModel>& theModel,
                                           const Standard_Integer theMode = 0,
                                           const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr) const override;

private:
  TCollection_AsciiString myWord;
};

#endif
