#ifndef StepRead_Context_HeaderFile
#define StepRead_Context_HeaderFile

#include <Message_ProgressIndicator.hxx>
#include <StepData_Entity.hxx>
#include <StepData_StepModel.hxx>
#include <Transfer_TransientProcess.hxx>

#include <memory>

namespace StepRead_Fields
{
  class Index;
}

//! What the translation of one STEP model shares: the model, the transient
//! process (results and checks), the units of the representation being
//! read (as factors to the working unit and to radians), its precision and
//! the user's break. Faults are fails or warnings on the entity's check;
//! nothing here raises for a bad file.
class StepRead_Context
{
public:
  StepRead_Context(const quorvane::handle<StepData_StepModel>& theModel,
                   const quorvane::handle<Transfer_TransientProcess>& theProcess,
                   const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);

  const quorvane::handle<StepData_StepModel>& Model() const { return myModel; }
  const quorvane::handle<Transfer_TransientProcess>& Process() const { return myProcess; }
  //! The model's entities by type, made on first use and shared by every
  //! reader of this context (and its copies).
  const StepRead_Fields::Index& Index() const;

  //! Working units per file length unit, radians per file plane angle unit.
  Standard_Real LengthFactor() const { return myLengthFactor; }
  Standard_Real AngleFactor() const { return myAngleFactor; }
  //! Precision and largest tolerance, in working units (XSUnits_Precision).
  Standard_Real Precision() const { return myPrecision; }
  Standard_Real MaxTolerance() const { return myMaxTolerance; }

  //! Takes the units and uncertainty of a representation context; a context
  //! without them keeps millimetres, radians and "read.precision.val", with
  //! a warning on theContext.
  void SetUnits(const quorvane::handle<StepData_Entity>& theContext);

  //! Adds a fail (or warning) to theEntity's check.
  void AddFail(const quorvane::handle<Standard_Transient>& theEntity, const Standard_CString theMessage) const;
  void AddWarning(const quorvane::handle<Standard_Transient>& theEntity, const Standard_CString theMessage) const;

  //! A copy of this context (model, units, precision) whose messages go to
  //! theProcess and whose user break is theProgress's: for translating on
  //! another thread, where only the calling thread may ask the user.
  StepRead_Context Reporting(const quorvane::handle<Transfer_TransientProcess>& theProcess,
                             const quorvane::handle<Message_ProgressIndicator>& theProgress) const
  {
    StepRead_Context aCopy(*this);
    aCopy.myProcess = theProcess;
    aCopy.myProgress = theProgress;
    return aCopy;
  }

  //! True once the user asked to stop; the translation then ends.
  Standard_Boolean UserBreak() const;

private:
  quorvane::handle<StepData_StepModel> myModel;
  quorvane::handle<Transfer_TransientProcess> myProcess;
  quorvane::handle<Message_ProgressIndicator> myProgress;
  mutable std::shared_ptr<const StepRead_Fields::Index> myIndex;
  Standard_Real myLengthFactor = 1.0;
  Standard_Real myAngleFactor = 1.0;
  Standard_Real myPrecision = 1.e-4;
  Standard_Real myMaxTolerance = 1.0;
};

#endif
