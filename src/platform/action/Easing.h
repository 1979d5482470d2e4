#pragma once

/// Curves from 0 to 1, shared by timed actions and keyframes.
namespace quillmora::easing {

double sineInOut(double t);
/// Pulls back a little first.
double backIn(double t);
/// Overshoots a little and settles.
double backOut(double t);
double bounceOut(double t);
double elasticOut(double t);

} // namespace quillmora::easing
