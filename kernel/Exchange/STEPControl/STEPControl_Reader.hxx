#ifndef STEPControl_Reader_HeaderFile
#define STEPControl_Reader_HeaderFile

#include <StepData_StepModel.hxx>
#include <XSControl_Reader.hxx>

//! Reads STEP files into shapes, without document: one shape per root
//! product (or per free shape representation when the file has none).
class STEPControl_Reader : public XSControl_Reader
{
public:
  //! A reader on a new work session with the STEP norm.
  STEPControl_Reader();
  //! A reader on theSession, which is given the STEP norm.
  STEPControl_Reader(const quorvane::handle<XSControl_WorkSession>& theSession,
                     const Standard_Boolean theScratch = Standard_True);

  //! The model read, null before a successful ReadFile.
  quorvane::handle<StepData_StepModel> StepModel() const;

  //! The roots: the products no assembly places ("read.step.assembly.level"
  //! 4: every product with a shape), else the shape representations no
  //! other refers to. A product placed by itself, directly or through
  //! others, is a fail in the check list, and is no root.
  Standard_Integer NbRootsForTransfer() override;
};

#endif
