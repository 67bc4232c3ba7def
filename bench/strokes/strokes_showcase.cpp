// Not a measurement: shows the stroke-order tile stopped midway through 我 and a
// writing pad holding a checked 我 whose third stroke went the wrong way, for a
// look at both under Xvfb. Closes itself after a few seconds.
#include "strokedatafile.h"
#include "strokeorderanimation.h"
#include "writingcanvas.h"
#include "writingpad.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    StrokeDataFile data(QStringLiteral(QJ_DATA_DIR "/strokes.dat"));
    const QString character = QStringLiteral("我");

    QWidget window;
    window.setWindowTitle(QStringLiteral("笔顺与写字"));
    auto *animation = new StrokeOrderAnimation(data);
    animation->setFixedSize(300, 300);
    auto *pad = new WritingPad(data);
    pad->setFixedSize(360, 440);
    auto *layout = new QHBoxLayout(&window);
    layout->addWidget(animation, 0, Qt::AlignTop);
    layout->addWidget(pad);

    animation->showCharacter(character);
    QTimer::singleShot(4000, animation, &StrokeOrderAnimation::stop);

    pad->setCharacter(character);
    Writing &writing = pad->canvas()->writing();
    const QList<Polyline> medians = data.load(character)->medians();
    for (int i = 0; i < medians.size(); ++i) {
        Polyline stroke = medians[i];
        if (i == 2)
            std::reverse(stroke.begin(), stroke.end());
        writing.beginStroke(stroke.front() + QPointF(8, -6));
        for (const QPointF &p : stroke)
            writing.extendStroke(p + QPointF(8, -6));
        writing.endStroke();
    }
    emit pad->canvas()->strokesChanged();
    pad->checkButton()->click();

    window.show();
    QTimer::singleShot(9000, &app, &QApplication::quit);
    return app.exec();
}
