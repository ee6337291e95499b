#pragma once

#include <functional>
#include <string>
#include <vector>

/// One number that brix-bench measures: a row of its table, and a key of its JSON.
struct Figure {
    std::string key;
    std::string what;
    /// The most it should be.
    double limit;
    /// Starts and ends its own application. Throws if the scene did not behave as the measurement needs.
    std::function<double()> measure;
};

/// A constant of this type adds a figure.
struct RegisterFigure {
    explicit RegisterFigure(Figure figure) { All().push_back(std::move(figure)); }
    static std::vector<Figure>& All();
};

/// The processor time that this thread spends in `work`, which other programs hardly disturb.
double CpuSeconds(const std::function<void()>& work);

/// The processor time of `work` over that of `baseline`. They take turns, so a change of load meets both alike.
double CpuRatio(int turns, const std::function<void()>& work, const std::function<void()>& baseline);

double Median(std::vector<double> values);
