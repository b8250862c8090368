#ifndef XSControl_CafWriter_HeaderFile
#define XSControl_CafWriter_HeaderFile

#include <TDocStd_Document.hxx>
#include <XSControl_Writer.hxx>

//! A writer of one norm that translates XCAF documents, or one of their labels.
class XSControl_CafWriter : public XSControl_Writer
{
public:
  //! A writer on a new work session with theNorm (recorded before), colour,
  //! name and layer modes on.
  explicit XSControl_CafWriter(const Standard_CString theNorm);

  //! Translates the document's free shapes (one shape, or the compound of
  //! several) with theMode; false when there is nothing to translate or the
  //! norm refuses it.
  Standard_Boolean Transfer(const quorvane::handle<TDocStd_Document>& theDocument,
                            const Standard_Integer theMode = 0,
                            const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);
  //! Translates the shape of one label.
  Standard_Boolean Transfer(const TDF_Label& theLabel,
                            const Standard_Integer theMode = 0,
                            const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);

  Standard_Boolean GetColorMode() const { return myColorMode; }
  void SetColorMode(const Standard_Boolean theMode) { myColorMode = theMode; }
  Standard_Boolean GetNameMode() const { return myNameMode; }
  void SetNameMode(const Standard_Boolean theMode) { myNameMode = theMode; }
  Standard_Boolean GetLayerMode() const { return myLayerMode; }
  void SetLayerMode(const Standard_Boolean theMode) { myLayerMode = theMode; }

private:
  Standard_Boolean myColorMode = Standard_True;
  Standard_Boolean myNameMode = Standard_True;
  Standard_Boolean myLayerMode = Standard_True;
};

#endif
