#ifndef JtData_Model_HeaderFile
#define JtData_Model_HeaderFile

#include "JtData_Object.h"

#include <Message_ProgressIndicator.hxx>

//! The model of one JT file. The file layer (segments, codecs) is not part
//! of this build: storing reports "JT export is not supported by this
//! build" and fails.
class JtData_Model : public Standard_Transient
{
  QRV_DEFINE_RTTI(JtData_Model, Standard_Transient)
public:
  JtData_Model(const TCollection_AsciiString& theFileName, const quorvane::handle<JtData_Model>& theParent);

  const TCollection_AsciiString& FileName() const { return myFileName; }
  const quorvane::handle<JtData_Model>& Parent() const { return myParent; }

  //! Writes theRoot's scene to the model's file; true on success.
  static bool Store(const quorvane::handle<JtData_Model>& theModel, const quorvane::handle<JtData_Object>& theRoot,
                    const quorvane::handle<Message_ProgressIndicator>& theProgress);

private:
  TCollection_AsciiString myFileName;
  quorvane::handle<JtData_Model> myParent;
};

#endif
