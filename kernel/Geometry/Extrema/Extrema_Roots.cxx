#include <Extrema_Roots.pxx>

#include <Eigen/Eigenvalues>

#include <algorithm>
#include <cmath>

std::vector<double> Extrema_Roots::NearRealRoots(std::vector<double> theCoeffs)
{
  double aMax = 0.0;
  for (double c : theCoeffs)
  {
    if (!std::isfinite(c))
      return {};
    aMax = std::max(aMax, std::fabs(c));
  }
  if (aMax == 0.0)
    return {};
  while (!theCoeffs.empty() && std::fabs(theCoeffs.back()) <= 1.0e-14 * aMax)
    theCoeffs.pop_back();
  std::vector<double> aRoots;
  const int n = int(theCoeffs.size()) - 1;
  if (n < 1)
    return aRoots;
  // Roots at 0 first: the companion matrix of the rest is better balanced.
  int aZeros = 0;
  while (aZeros < n && theCoeffs[size_t(aZeros)] == 0.0)
    ++aZeros;
  if (aZeros > 0)
    aRoots.push_back(0.0);
  const int m = n - aZeros;
  if (m < 1)
    return aRoots;
  Eigen::MatrixXd aComp = Eigen::MatrixXd::Zero(m, m);
  const double aLead = theCoeffs[size_t(n)];
  for (int i = 0; i < m; ++i)
    aComp(0, i) = -theCoeffs[size_t(n - 1 - i)] / aLead;
  for (int i = 1; i < m; ++i)
    aComp(i, i - 1) = 1.0;
  Eigen::EigenSolver<Eigen::MatrixXd> aSolver(aComp, false);
  if (aSolver.info() != Eigen::Success)
    return aRoots;
  for (int i = 0; i < m; ++i)
  {
    const std::complex<double> r = aSolver.eigenvalues()(i);
    if (std::isfinite(r.real()) && std::fabs(r.imag()) <= 1.0e-3 * (1.0 + std::fabs(r.real())))
      aRoots.push_back(r.real());
  }
  return aRoots;
}
