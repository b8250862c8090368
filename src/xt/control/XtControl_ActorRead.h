#ifndef XtControl_ActorRead_HeaderFile
#define XtControl_ActorRead_HeaderFile

#include <Transfer_ActorOfTransientProcess.hxx>

//! The transfer actor of the norm "Xt": an assembly becomes a compound of
//! its placed parts, a pointer-list block a compound of its entries, a
//! body its processed shape, a face its kernel face. Each result is bound
//! to its entity, so a part placed many times is translated once.
class XtControl_ActorRead : public Transfer_ActorOfTransientProcess
{
  QRV_DEFINE_RTTI(XtControl_ActorRead, Transfer_ActorOfTransientProcess)
public:
  XtControl_ActorRead() {}

  //! True for an assembly, a body, a pointer-list block or a face.
  Standard_Boolean Recognize(const quorvane::handle<Standard_Transient>& theStart) override;

  //! A shape binder of the result, or null when no shape was made.
  quorvane::handle<Transfer_Binder> Transfer(const quorvane::handle<Standard_Transient>& theStart,
                                             const quorvane::handle<Transfer_TransientProcess>& theProcess) override;

  //! How deep instances may nest before an assembly is refused.
  static constexpr int THE_MAX_NESTING = 64;
};

#endif
