#pragma once

#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>

// The BMI scale under the marker: "Normalvikt" 18.5-25 (lime), "Övervikt" 25-30 (yellow), "Fetma" 30-35
// (red), 18 pixels per BMI unit from x = 277, with the labels 18.5, 25, 30 and 35. A larger text widens
// and heightens the scale so that every label keeps its field and none runs into the next.
class BmiSkala : public QWidget {
    Q_OBJECT
public:
    explicit BmiSkala(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The marker over the scale, its left edge given in pixels of the unscaled scale.
    void sattMarkor(QWidget* markor, int vanster);

    struct Etikett {
        QRect yta;  // where the text is drawn
        QRect falt; // the coloured field it names; empty for a number
    };
    // The field names, then the numbers under the scale, as painted.
    QList<Etikett> etiketter() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    double skala() const; // 1 at the scale's own size
    int x(double bmi) const;
    int faltY() const;
    int faltHojd() const;
    void placeraMarkor();

    QPointer<QWidget> m_markor;
    int m_vanster = 277;
};
