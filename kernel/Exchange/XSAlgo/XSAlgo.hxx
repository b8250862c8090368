#ifndef XSAlgo_HeaderFile
#define XSAlgo_HeaderFile

#include <XSAlgo_AlgoContainer.hxx>

//! Access to the shape processing container of the exchange translators.
class XSAlgo
{
public:
  //! Makes the default container and the kernel's exchange parameters
  //! exist; later calls do nothing.
  static void Init();
  //! Replaces the container (null keeps the current one).
  static void SetAlgoContainer(const quorvane::handle<XSAlgo_AlgoContainer>& theContainer);
  //! The container (the default one after Init, made on first use).
  static quorvane::handle<XSAlgo_AlgoContainer> AlgoContainer();
};

#endif
