#pragma once

class QWidget;

// Makes a window an alert to assistive technologies: a screen reader speaks
// it once as it appears, though it never takes the focus.
void makeAnAlert(QWidget &window);
